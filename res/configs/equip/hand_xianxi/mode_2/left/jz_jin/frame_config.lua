local root = {
	plistName = "xianxi/jz_jin_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_left_2_01.png",
			posX = 37.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_02.png",
			posX = 37.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_03.png",
			posX = 37.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_04.png",
			posX = 26.60,
			posY = -31.24,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_05.png",
			posX = 16.20,
			posY = -38.48,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_06.png",
			posX = 5.80,
			posY = -45.72,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_07.png",
			posX = -4.60,
			posY = -52.96,
			scale = 1.13,
			rotation = 10.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_08.png",
			posX = 37.00,
			posY = -24.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root