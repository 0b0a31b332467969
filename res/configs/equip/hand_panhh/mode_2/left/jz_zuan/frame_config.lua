local root = {
	plistName = "xianxi/jz_zuan_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_left_2_01.png",
			posX = 27.00,
			posY = -18.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_02.png",
			posX = 27.00,
			posY = -18.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_03.png",
			posX = 27.00,
			posY = -18.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_04.png",
			posX = 17.20,
			posY = -24.82,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_05.png",
			posX = 7.40,
			posY = -31.64,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_06.png",
			posX = -2.40,
			posY = -38.46,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_07.png",
			posX = -12.20,
			posY = -45.28,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_left_2_08.png",
			posX = 27.00,
			posY = -18.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root