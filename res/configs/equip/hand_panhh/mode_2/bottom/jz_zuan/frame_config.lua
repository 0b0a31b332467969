local root = {
	plistName = "xianxi/jz_zuan_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_bottom_2_01.png",
			posX = -31.00,
			posY = 57.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_02.png",
			posX = -31.00,
			posY = 57.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_03.png",
			posX = -31.00,
			posY = 57.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_04.png",
			posX = -31.00,
			posY = 57.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_05.png",
			posX = -22.00,
			posY = 40.02,
			scale = 0.94,
			rotation = 2.12
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_06.png",
			posX = -13.00,
			posY = 23.04,
			scale = 0.96,
			rotation = 4.24
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_07.png",
			posX = -4.00,
			posY = 6.06,
			scale = 0.98,
			rotation = 6.36
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_08.png",
			posX = -31.00,
			posY = 57.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root