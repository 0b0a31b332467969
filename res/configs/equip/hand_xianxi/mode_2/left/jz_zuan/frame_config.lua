local root = {
	plistName = "xianxi/jz_zuan_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_left_2_01.png",
			posX = 34.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_02.png",
			posX = 34.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_03.png",
			posX = 34.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_04.png",
			posX = 23.54,
			posY = -28.18,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_05.png",
			posX = 13.08,
			posY = -35.36,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_06.png",
			posX = 2.62,
			posY = -42.54,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_07.png",
			posX = -7.84,
			posY = -49.72,
			scale = 1.13,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_08.png",
			posX = 34.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root