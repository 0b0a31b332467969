local root = {
	plistName = "xianxi/jz_jin_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_bottom_2_01.png",
			posX = -21.00,
			posY = 51.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_02.png",
			posX = -21.00,
			posY = 51.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_03.png",
			posX = -21.00,
			posY = 51.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_04.png",
			posX = -21.00,
			posY = 51.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_05.png",
			posX = -11.40,
			posY = 32.94,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_06.png",
			posX = -1.80,
			posY = 14.88,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_07.png",
			posX = 7.80,
			posY = -3.18,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_08.png",
			posX = -21.00,
			posY = 51.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root