local root = {
	plistName = "xianxi/jz_jin_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_left_2_01.png",
			posX = 30.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_02.png",
			posX = 30.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_03.png",
			posX = 30.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_04.png",
			posX = 20.26,
			posY = -27.88,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_05.png",
			posX = 10.52,
			posY = -34.76,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_06.png",
			posX = 0.78,
			posY = -41.64,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_07.png",
			posX = -8.96,
			posY = -48.52,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_left_2_08.png",
			posX = 30.00,
			posY = -21.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root