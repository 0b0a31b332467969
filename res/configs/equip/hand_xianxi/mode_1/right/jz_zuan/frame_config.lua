local root = {
	plistName = "xianxi/jz_zuan_xianxi_right_1.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_right_1_01.png",
			posX = -22.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_1_02.png",
			posX = -22.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_1_03.png",
			posX = -22.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_1_04.png",
			posX = -22.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_1_05.png",
			posX = -22.00,
			posY = -21.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_right_1_06.png",
			posX = 117.35,
			posY = 23.85,
			scale = 1.17,
			rotation = 10.00
		}
	}
}
return root